// JavaScript the program needs from the compiler's library without naming it
// in C: SDL's audio calls these from its inline JavaScript. Linked with
// --js-library; -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=kelvarn_sdl_needs keeps it.
mergeInto(LibraryManager.library, {
  kelvarn_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  kelvarn_sdl_needs: function () {},
});
