// The wind and the green's slope of a new hole, rolled by the generator.
#pragma once

// Six steps of the generator.
void roll_hole_conditions();
