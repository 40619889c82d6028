// Shared pieces of the animated effects: strip assembly, the fire colour ramp and additive light.
#pragma once

#include <functional>

#include "Canvas.h"
#include "Shapes.h"

/// One frame of an animation: index from 0, t running 0..1 from the first frame to the last.
using FramePainter = std::function<Canvas(int index, float t)>;

/// Lays the frames left to right in one horizontal strip.
Canvas PaintStrip(int frames, int frameWidth, int frameHeight, const FramePainter& paintFrame);

/// The colour of fire at a heat of 0..1: black, embers, red, orange, yellow, white-hot.
Color HeatColor(float heat);

/// Adds a round glow of light falling off smoothly to nothing at radius.
void AddGlow(Canvas& canvas, Vec2 centre, float radius, Color color, float intensity);
/// Adds a streak of light from tail to head, brightest at the head: a flying spark.
void AddStreak(Canvas& canvas, Vec2 tail, Vec2 head, float halfWidth, Color color, float intensity);

/// Smooth 0..1 step between edge0 and edge1.
float SmoothStep(float edge0, float edge1, float x);
