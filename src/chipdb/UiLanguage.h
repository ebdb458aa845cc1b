#pragma once

// The interface language of the whole program: 1 Chinese (the value at load), 0 English.
// Every bilingual text of the chip database and the help pages is chosen by it.
extern int UiLanguageFlag;

// The only writers are the two language switches and start-up; they go through here.
void SetUiLanguageFlag(int language);
inline bool UiIsChinese() { return UiLanguageFlag != 0; }
