#pragma once

// Marks a text the program shows so that the translators' tools find it:
// MOLVANE_TEXT("Context", "English text") is the English text itself, a
// string literal. The window translates it by its context and English text;
// the command line prints it as it is. Both arguments are written literally.
#define MOLVANE_TEXT(context, text) text
