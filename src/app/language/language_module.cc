// The translations as a module of their own, for the front end: it loads
// this, and with it Qt Core, only when the desktop speaks another language
// than English, so that its commands start as fast in English as without
// translations and need not load the whole program in another language.
#include "language/language.h"

// What the front end calls once it has loaded this module: the function
// that says a text in the language of code, or null when there is none.
extern "C" __attribute__((visibility("default"))) varnock::TranslateFunction
varnock_translation(const char* code) {
  return varnock::LoadTranslation(code);
}
