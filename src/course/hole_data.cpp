/*
 * Defines the one shared hole and resets it whole, trees and shapes included.
 */
#include "course/hole_data.h"

HoleData hole;

void reset_hole_data() { hole = HoleData{}; }
