# Run by `cmake --install`: copies the program folder that the build has laid out. What belongs to the user stays as it
# is, in whatever letter case an older installation spells it.

set(target $ENV{DESTDIR}${CMAKE_INSTALL_PREFIX})
file(GLOB shipped RELATIVE ${VORTA_PROGRAM_DIR} ${VORTA_PROGRAM_DIR}/*)
list(FILTER shipped EXCLUDE REGEX "^(data|log|Vorta2011\\.INI)$")
list(TRANSFORM shipped PREPEND ${VORTA_PROGRAM_DIR}/)
file(INSTALL ${shipped} DESTINATION ${CMAKE_INSTALL_PREFIX} USE_SOURCE_PERMISSIONS)

file(GLOB_RECURSE present LIST_DIRECTORIES true RELATIVE ${target} ${target}/*)
list(TRANSFORM present TOLOWER)
list(FIND present data data_folder)
if(data_folder EQUAL -1)
    file(MAKE_DIRECTORY ${target}/data)
endif()
list(FIND present log/log.properties log_settings)
if(log_settings EQUAL -1)
    file(INSTALL ${VORTA_PROGRAM_DIR}/log/log.properties DESTINATION ${CMAKE_INSTALL_PREFIX}/log)
endif()
