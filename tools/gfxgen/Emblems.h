// Emblems more than one picture uses: the skull and the crossed bones.
#pragma once

#include "Canvas.h"
#include "Shapes.h"

/// A skull facing the viewer; size is the cranium radius in pixels, centre the cranium middle.
void PaintSkull(Canvas& canvas, Vec2 centre, float size);
/// Two crossed bones behind a skull of the same size and centre.
void PaintCrossedBones(Canvas& canvas, Vec2 centre, float size);
