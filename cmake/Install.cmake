# The installed game looks for its assets in ../share/quelora, so the whole prefix can be moved.
install(TARGETS quelora DESTINATION bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/assets/ DESTINATION share/quelora REGEX "/\\.(steps|templates|stories)$" EXCLUDE)
install(FILES packaging/quelora.desktop DESTINATION share/applications)
install(FILES packaging/quelora.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES settings.example.toml DESTINATION share/doc/quelora)
