# Fails when the store links anything but the core's libraries below it and SQLite: never Qt,
# never the shell. LINKS holds its link libraries, comma-separated.
string(REPLACE "," ";" links "${LINKS}")
foreach(link ${links})
    if(NOT link MATCHES "^(tamore_(saved|record)|SQLite::SQLite3)$")
        message(FATAL_ERROR "tamore_store links ${link}")
    endif()
endforeach()
message(STATUS "the store links the core's saved game, its record and SQLite alone")
