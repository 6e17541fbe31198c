# Course sources are plain text under courses/; the build scrambles them into
# the course directories the game reads (added with the hole-file tool).
