find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)

# What the platform layer hides from the game.
pkg_check_modules(Backends REQUIRED IMPORTED_TARGET sdl2 SDL2_image epoxy bullet openal freetype2)
