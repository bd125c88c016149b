# Installation layout and the Debian package (cmake --build build --target package).
# The program looks for Styles/ and DocQL2.pdf beside its executable, then in
# <prefix>/share/quantelio2: an installed program finds them there.
include(GNUInstallDirs)

set(QUANTELIO_ID example.quantelio.quantelio2)
set(QUANTELIO_LINUX ${CMAKE_SOURCE_DIR}/resources/linux)
set(QUANTELIO_PARTAGE ${CMAKE_INSTALL_DATADIR}/quantelio2)

# The PNG icons are drawn from the one SVG at build time.
add_executable(quantelio_rendu_icone ${QUANTELIO_LINUX}/RenduIcone.cpp)
target_link_libraries(quantelio_rendu_icone PRIVATE quantelio_flags Qt6::Gui Qt6::Svg)
set(QUANTELIO_ICONES)
foreach(taille 48 256)
    set(png ${CMAKE_BINARY_DIR}/icones/${taille}/${QUANTELIO_ID}.png)
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icones/${taille}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                $<TARGET_FILE:quantelio_rendu_icone> ${CMAKE_SOURCE_DIR}/resources/images/Quantelio2.svg ${png} ${taille}
        DEPENDS quantelio_rendu_icone ${CMAKE_SOURCE_DIR}/resources/images/Quantelio2.svg
        VERBATIM)
    list(APPEND QUANTELIO_ICONES ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps)
endforeach()
add_custom_target(quantelio_icones ALL DEPENDS ${QUANTELIO_ICONES})

configure_file(${QUANTELIO_LINUX}/${QUANTELIO_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/${QUANTELIO_ID}.metainfo.xml @ONLY)

install(TARGETS quantelio2 quantelio2-cli quantelio2-pdf RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/styles/ DESTINATION ${QUANTELIO_PARTAGE}/Styles)
install(FILES ${CMAKE_BINARY_DIR}/src/DocQL2.pdf DESTINATION ${QUANTELIO_PARTAGE})
# What `init-workspace` and the first start copy into a new workspace, also readable as files.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/etats/ DESTINATION ${QUANTELIO_PARTAGE}/Etats)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/modeles/ DESTINATION ${QUANTELIO_PARTAGE}/Modeles)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/metres/ DESTINATION ${QUANTELIO_PARTAGE}/Metres)
install(FILES ${QUANTELIO_LINUX}/${QUANTELIO_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/images/Quantelio2.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QUANTELIO_ID}.svg)
install(FILES ${QUANTELIO_LINUX}/quantelio2.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${CMAKE_BINARY_DIR}/${QUANTELIO_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quantelio2)
set(CPACK_PACKAGE_VENDOR "Quantelio")
set(CPACK_PACKAGE_CONTACT "Quantelio <contact@quantelio.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Métrés et devis chiffrés pour les artisans du bâtiment")
set(CPACK_PACKAGE_DESCRIPTION
    "Quantelio 2 transforme les cotes relevées sur le chantier en quantités, en prix, en état du métré et en état de marge (PDF), et exporte les lignes chiffrées. Le compagnon quantelio2-cli offre le même moteur en ligne de commande.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.quantelio.example")
# Libraries come from the binaries; the French texts of Qt's own dialogs and a font are wanted.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SVG icons are drawn by Qt's SVG icon engine, and TIFF plans read by Qt's image-formats
# plug-ins: plug-ins no binary links to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6 (>= 6.4), qt6-image-formats-plugins (>= 6.4)")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
include(CPack)
