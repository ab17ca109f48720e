#pragma once
// The expression checkers as the form rules' condition translator (formrules/ConditionTranslation.h).

// Installs the checkers' translator; InstallToolServices calls it.
void InstallCheckerConditionTranslator();
