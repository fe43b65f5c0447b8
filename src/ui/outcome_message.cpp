/*
 * Sends a service outcome's message to the shell's information or error box by its kind. Any other
 * kind shows nothing.
 */
#include "ui/outcome_message.h"

#include "ui/shell.h"

void ShowOutcomeMessage(Shell& shell, const service::ServiceOutcome& outcome) {
    if (outcome.kind == service::ServiceOutcome::Message::Information)
        shell.ShowInformation(outcome.message);
    else if (outcome.kind == service::ServiceOutcome::Message::Error)
        shell.ShowError(outcome.message);
}
