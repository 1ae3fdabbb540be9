#pragma once

class QLocale;

// Puts the program's texts, and Qt's own, in the first of the locale's languages that has them;
// English where none has. Called before any widget is made, since widgets take their texts as
// they are built. Numbers and times follow the desktop's formats (QLocale()).
void follow_language(const QLocale &locale);
