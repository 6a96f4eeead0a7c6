# The picture workspace's desktop entry, and the guides and contact sheet for teachers.
# Included from packaging/CMakeLists.txt; the prefix is known only at install time.
install(CODE "
    set(SEEDQUIZ_PICTURES_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/seedquiz-pictures\")
    configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/seedquiz-pictures.desktop.in\"
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/seedquiz-pictures.desktop\" @ONLY)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/seedquiz-pictures.desktop\")
")
install(FILES
    ${PROJECT_SOURCE_DIR}/docs/pictures.md
    ${PROJECT_SOURCE_DIR}/docs/obrazky.md
    ${PROJECT_SOURCE_DIR}/docs/slovnik.md
    ${PROJECT_SOURCE_DIR}/docs/contact-sheet.png
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/workspace
    DESTINATION ${CMAKE_INSTALL_DOCDIR} OPTIONAL)
