// The painters of the game's fixed bitmaps: one function per file, each returning the finished
// image at the size the engine draws it.
#pragma once

#include "Canvas.h"

// Sprites (SpriteArt.cpp).
Canvas PaintShadow();
Canvas PaintHoles();
Canvas PaintBullets();
Canvas PaintCrosshair();
Canvas PaintSpark();

// HUD (HudArt.cpp, DeathArt.cpp, WeaponArt.cpp).
Canvas PaintFragPanel();
Canvas PaintFragsIcon();
Canvas PaintLifeBar();
Canvas PaintMarker();
Canvas PaintPlayerArrow();
Canvas PaintPausePlate();
Canvas PaintDeath();
Canvas PaintWeapons();

// Additive light (GlowArt.cpp).
Canvas PaintMuzzleFlash();
Canvas PaintBehindGlow();

// Effect strips (ExplosionArt.cpp, SplashArt.cpp).
Canvas PaintImpactSparks();
Canvas PaintBigExplosion();
Canvas PaintRocketExplosion();
Canvas PaintGrenadeExplosion();
Canvas PaintBloodSplash();
Canvas PaintBoltDust();
Canvas PaintSmokePuff();

// Bitmap fonts (FontArt.cpp); they need TTF_Init.
Canvas PaintFont1();
Canvas PaintFont2();
Canvas PaintFont3();
Canvas PaintFont4();
