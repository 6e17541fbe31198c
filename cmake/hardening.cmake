# The hardening Debian builds its packages with, on everything the package
# ships (the programs and the libraries they are made of); the tests and
# the build's own tools go without, and the sanitizers do their own checks.
if(DIVOTCRAFT_SANITIZE OR DIVOTCRAFT_FUZZ)
  return()
endif()
foreach(target divotcraft_platform divotcraft_game divotcraft_hole_checks platform_png
    platform_headless platform_sdl divotcraft_script divotcraft_replay divotcraft_cli
    divotcraft_desktop divotcraft divotcraft-replay divotcraft-holes divotcraft-caddie)
  target_compile_options(${target} PRIVATE -fstack-protector-strong -Wformat
    -Werror=format-security $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endforeach()
foreach(program divotcraft divotcraft-replay divotcraft-holes divotcraft-caddie)
  target_link_options(${program} PRIVATE -Wl,-z,relro -Wl,-z,now)
endforeach()
