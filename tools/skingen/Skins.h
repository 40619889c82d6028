// The fighters skingen paints. Each skin paints its parts facing right; the sheets, with their
// left-facing mirror images, are assembled in main.cpp.
#pragma once

#include "Arms.h"
#include "Canvas.h"
#include "Rig.h"

struct Skin {
    const char* name;                     // the folder under gfx/ and the name of the skin script
    Canvas (*head)();                     // one head frame, facing right
    Canvas (*body)(int swayColumn);       // one torso frame of the walking sway
    Canvas (*legs)(const LegPose& pose);  // one legs frame
    ArmLook arms;                         // how the arms around the shotgun are dressed
};

Skin VojakSkin();  // the soldier, the default skin
Skin RobotSkin();
Skin NinjaSkin();
Skin PiratSkin();
// Outfits of one shared figure (Outfits.cpp).
Skin RytirSkin();
Skin KosmonautSkin();
Skin KovbojSkin();
Skin ZombieSkin();
Skin PotapecSkin();
Skin SamurajSkin();
Skin HasicSkin();
Skin MimozemstanSkin();
