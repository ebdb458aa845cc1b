/*
 * Holds the program-wide language flag, storing any nonzero choice as 1.
 */
#include "UiLanguage.h"

int UiLanguageFlag = 1;

void SetUiLanguageFlag(int language)
{
    UiLanguageFlag = language == 0 ? 0 : 1;
}
