#include "ui/outcome_message.h"

#include "ui/shell.h"

void ShowOutcomeMessage(Shell& shell, const ServiceOutcome& outcome) {
    if (outcome.kind == ServiceOutcome::Message::Information)
        shell.ShowInformation(outcome.message);
    else if (outcome.kind == ServiceOutcome::Message::Error)
        shell.ShowError(outcome.message);
}
