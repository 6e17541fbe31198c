// The opening scene: a course on the screen, the title picture composed off
// screen, and the cart that uncovers it.
#pragma once

// The course backdrop, palms, green and flag, into draw_target.
void draw_course_backdrop();
// Copies the screen into BackBuffer and draws the title picture over it;
// leaves draw_target on BackBuffer.
void compose_title_picture();
// The whole scene, the pause after it and the key that ends it.
void run_opening_scene();
