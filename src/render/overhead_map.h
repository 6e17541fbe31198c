// The overhead map of a hole, and the mask plane drawn from its shapes.
#pragma once

// The map with its markers; in mask mode only the shapes, into the mask plane.
void draw_overhead_map();
// Clears the mask plane and draws the hole's shapes into it in mask mode.
void rebuild_mask();
