#pragma once

#include "service/service_outcome.h"

class Shell;

// Shows the message a worker operation ended with, in the box of its kind: information or
// error; nothing for an outcome without a message.
void ShowOutcomeMessage(Shell& shell, const service::ServiceOutcome& outcome);
