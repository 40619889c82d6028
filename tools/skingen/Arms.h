// The arms holding the shotgun, shared by every fighter: the gun is the same, the sleeves, hands
// and their trimmings are each skin's own.
#pragma once

#include "Canvas.h"
#include "Layer.h"

/// One arm's joints in box coordinates.
struct ArmJoints {
    Vec2 shoulder;
    Vec2 elbow;
    Vec2 hand;
};

/// How a skin dresses its arms.
struct ArmLook {
    Material sleeve;   // shoulder and upper arm
    Material forearm;  // sleeve, wraps or plating below the elbow
    Material hand;     // glove or gauntlet
    float shoulderRadius = 4.0f;
    float elbowRadius = 2.8f;
    float wristRadius = 2.2f;
    // A pattern over the sleeves (camouflage, stripes): the base colour at a point; may be empty.
    Color (*pattern)(Vec2 point, Color base) = nullptr;
    // Extra pieces stacked over the arm before the hand (cuffs, straps, plates); may be empty.
    void (*detail)(Layer& arm, const ArmJoints& joints, bool farArm) = nullptr;
};

/// The arms frame facing right: the shotgun level and pointing right with the shoulder at the
/// frame's centre; recoil pulls the gun and the hands back by that many pixels.
Canvas PaintArms(const ArmLook& look, int recoil);
