# Packs QML (under /content/) and pictures (under /art/) into one binary resource file.

set(entries "")
foreach(file ${QML})
    file(RELATIVE_PATH alias ${SOURCE_DIR} ${file})
    string(APPEND entries "<file alias=\"content/${alias}\">${file}</file>\n")
endforeach()
foreach(sheet ${SHEETS})
    file(GLOB_RECURSE pictures RELATIVE ${ART_DIR} ${ART_DIR}/${sheet}/*.png)
    foreach(picture ${pictures})
        string(APPEND entries "<file alias=\"art/${picture}\">${ART_DIR}/${picture}</file>\n")
    endforeach()
endforeach()

get_filename_component(name ${OUTPUT} NAME_WE)
file(WRITE ${ART_DIR}/${name}.qrc "<RCC><qresource>\n${entries}</qresource></RCC>\n")

# Format 1 has no time stamps. A bundle's hash then depends on its contents alone, and the QML engine keeps no
# disk cache for it, so that only checked code runs and never that of an older bundle.
execute_process(COMMAND ${RCC} --binary --no-compress --format-version 1 -o ${OUTPUT} ${ART_DIR}/${name}.qrc
    COMMAND_ERROR_IS_FATAL ANY)
