# Writes the site's service worker from its template: the version, named
# after the build (the program's version and a hash of every file), and the
# SHA-256 of each file it keeps. Run after the site is assembled:
#   cmake -DSITE_DIR=... -DVERSION=... -DTEMPLATE=... -P site_files.cmake
set(WORKER service-worker.js)
file(GLOB_RECURSE paths RELATIVE ${SITE_DIR} ${SITE_DIR}/*)
list(REMOVE_ITEM paths ${WORKER})
list(SORT paths)
set(entries "")
set(listing "")
foreach(path IN LISTS paths)
  file(SHA256 ${SITE_DIR}/${path} hash)
  string(APPEND entries "\n  '${path}': '${hash}',")
  string(APPEND listing "${path} ${hash}\n")
endforeach()
string(SHA256 build "${listing}")
string(SUBSTRING ${build} 0 12 build)
set(SITE_VERSION "${VERSION}-${build}")
set(SITE_FILES "{${entries}\n}")
configure_file(${TEMPLATE} ${SITE_DIR}/${WORKER} @ONLY)
