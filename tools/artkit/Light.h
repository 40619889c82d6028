// Additive light for images written over black: round glows and flying streaks.
#pragma once

#include "Canvas.h"
#include "Shapes.h"

/// Adds a round glow of light falling off smoothly to nothing at radius.
void AddGlow(Canvas& canvas, Vec2 centre, float radius, Color color, float intensity);
/// Adds a streak of light from tail to head, brightest at the head: a flying spark.
void AddStreak(Canvas& canvas, Vec2 tail, Vec2 head, float halfWidth, Color color, float intensity);
