#include "evaluationfile.h"

ReadOutcome readEvaluation(Store &, Dialogs &)
{
    return ReadOutcome::Cancelled;
}

void writeEvaluation(const Store &, Dialogs &) {}
