# The window's texts in every language it speaks, on simulated boards: each
# caption fits its control at 100 % and 150 % (QT_FONT_DPI 96 and 144), and
# a pseudo-translation (every text wrapped in marks, 40 % longer) leaves no
# text of the window unwrapped.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The pseudo-translation of the sources as they are: their texts collected
# afresh (never the committed .ts files, which may lag behind), wrapped and
# compiled.
set(_pseudo ${CMAKE_CURRENT_BINARY_DIR}/pseudo)
set(_pseudo_qm ${_pseudo}/kestro_pseudo.qm)
add_custom_command(OUTPUT ${_pseudo_qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_pseudo}
    COMMAND Qt6::lupdate ${KESTRO_LUPDATE_OPTIONS} -I ${PROJECT_SOURCE_DIR}
            ${KESTRO_TRANSLATED_SOURCES} -ts ${_pseudo}/kestro_en.ts
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/pseudo-translate.py
            ${_pseudo}/kestro_en.ts ${_pseudo}/kestro_pseudo.ts
    COMMAND Qt6::lrelease -silent ${_pseudo}/kestro_pseudo.ts -qm ${_pseudo_qm}
    DEPENDS ${KESTRO_TRANSLATED_SOURCES} ${PROJECT_SOURCE_DIR}/tools/pseudo-translate.py
    COMMENT "Pseudo-translating the window's texts"
    VERBATIM)
add_custom_target(kestro_pseudo_translation ALL DEPENDS ${_pseudo_qm})

function(kestro_text_check name)
    add_test(NAME i18n.${name} COMMAND kestro-text-check ${ARGN})
    set_tests_properties(i18n.${name} PROPERTIES LABELS i18n ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# Where a 40 % longer language would not fit is shown beside the list.
kestro_text_check(pseudo_untranslated --qm ${_pseudo_qm} --untranslated --fit-info
                  --messages ${_pseudo}/kestro_en.ts)
# On a laptop's 1600 x 1000 screen at 100 % (the design's own size) and at
# 150 % (the window zoomed to fit), with every status message shown: none may
# make the window scroll or cut a control.
foreach(lang en ${KESTRO_LANGUAGES})
    foreach(dpi 96 144)
        add_test(NAME i18n.fit_${lang}_${dpi}dpi
                 COMMAND kestro-text-check --language ${lang} --dpi ${dpi} --fit
                         --messages ${_pseudo}/kestro_en.ts)
        set_tests_properties(i18n.fit_${lang}_${dpi}dpi PROPERTIES LABELS i18n ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_SOURCE_DIR}/screen_1600x1000.json")
    endforeach()
endforeach()

# Every text of a language translated: lrelease counts what is left.
foreach(lang ${KESTRO_LANGUAGES})
    add_test(NAME i18n.complete_${lang}
             COMMAND Qt6::lrelease ${PROJECT_SOURCE_DIR}/i18n/kestro_${lang}.ts
                     -qm ${CMAKE_CURRENT_BINARY_DIR}/complete_${lang}.qm)
    set_tests_properties(i18n.complete_${lang} PROPERTIES LABELS i18n
                         PASS_REGULAR_EXPRESSION " 0 unfinished")
endforeach()
