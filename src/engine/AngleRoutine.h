// The aiming angle from one point towards another, as the mouse aim turns a weapon.
#pragma once

/// Owns the working angle that carries over from one call to the next.
class AngleRoutine {
public:
    /// The direction from (x2, y2) towards (x1, y1) on the screen (y down), in radians: 0 up, pi/2 right,
    /// pi down, 3pi/2 left, rounded to a whole degree. The result, in degrees, becomes the working angle.
    /// Coinciding points give no direction: the previous result stands (0, straight up, at first).
    double Angle(double x1, double y1, double x2, double y2);

    /// The working angle in degrees (0 .. 359 after the first call).
    double Degrees() const { return m_degrees; }

private:
    double m_degrees = 0.0;
};
