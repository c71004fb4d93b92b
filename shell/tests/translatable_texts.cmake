# Runs lupdate over the window's sources and designs into a scratch .ts file
# and checks that a handful of the window's texts are there, then that no
# literal user text in the window's sources sits outside tr().
file(REMOVE_RECURSE "${WORK_DIR}/texts")
file(MAKE_DIRECTORY "${WORK_DIR}/texts")
set(ts "${WORK_DIR}/texts/window.ts")
execute_process(COMMAND "${LUPDATE}" ${LUPDATE_OPTIONS} "${SHELL_DIR}" -ts "${ts}"
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${errors}")
endif()
file(READ "${ts}" found)
foreach(text
    "Preliminary Setup"                              # a design's label
    "Are you sure you want to quit?"                 # the exit window's design
    "Copy All Equations"                             # a menu entry set in code
    "Box %1 (%2): %3"                                # the help line
    " (%n more notes)"                               # the note line
    "Out of memory."                                 # a message box
    "Rules for Entering Formulas"
    "8. No numbers greater than 999 may appear in a compound."  # a rules line
    "Hints on using Molvane:")                       # an about line
  string(FIND "${found}" "<source>${text}</source>" at)
  if(at EQUAL -1)
    message(SEND_ERROR "lupdate did not find \"${text}\"")
  endif()
endforeach()

# Literal texts with words in them are user texts unless they name an object.
file(GLOB sources "${SHELL_DIR}/*.cpp")
foreach(source ${sources})
  get_filename_component(name "${source}" NAME)
  # The command line speaks English, and the icon drawer speaks to the build.
  if(name STREQUAL "command_line.cpp" OR name STREQUAL "icons_main.cpp")
    continue()
  endif()
  file(STRINGS "${source}" lines REGEX "(QStringLiteral|QLatin1String|fromUtf8|fromLatin1)\\(\"[^\"]*[A-Za-z][A-Za-z]")
  foreach(line ${lines})
    if(NOT line MATCHES "setObjectName|findChild")
      message(SEND_ERROR "${name}: a text outside tr(): ${line}")
    endif()
  endforeach()
endforeach()
