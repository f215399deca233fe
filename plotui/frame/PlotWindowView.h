#pragma once
// Where a point of the drawing lies in the current view: world coordinates
// to display coordinates, through the host's coordinate transformation.

// False when the host cannot transform the point.
bool WorldToDisplay(const double (&world)[3], double (&display)[3]);
