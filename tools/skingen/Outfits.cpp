// The fighters built from one figure in different outfits: knight, astronaut, cowboy, zombie,
// diver, samurai, firefighter and alien. Each differs in its headgear, its face, what it wears on
// the chest and back, and its trousers and boots, so they stay apart under any player colour.
#include "Arms.h"
#include "Parts.h"
#include "SkinPalette.h"
#include "Skins.h"

namespace {

// What sits on or round the head.
enum class Headgear { Helm, Bubble, WideHat, Hair, DivingHelmet, Kabuto, FireHelmet, Dome };
// What the torso wears over the tunic.
enum class Chest { Plate, LifePack, Vest, Rags, AirTank, Sash, Bands, Ribs };

// One record per fighter, read at compile time through a `const Outfit&` template parameter.
// `headgear` picks the branch in `Head<O>`. `chest` picks the branch in `Body<O>` and also
// switches on leg details in `PaintLeg<O>`: `Bands` adds a reflective band below the knee and
// `Plate` adds a knee cop. The `face` colour feeds `PaintFace`, and for `Dome` it also feeds the
// cranium and antennae.
struct Outfit {
    const char* name;
    Headgear headgear;
    Chest chest;
    Color face;       // untinted skin
    Color headColor;  // the headgear's own colour (untinted)
    Color trim;       // a bright accent on the headgear
    Material tunic;   // torso, tinted
    Material trousers;
    Material boots;
    Material glove;
    // Passed to `PaintTrouserLegs`, where the seat box reaches this far to either side of the
    // pelvis. The outfits here range from 6.0 (alien) to 9.0 (samurai).
    float seatHalfWidth;
};

constexpr Color kSteel = Rgb(176, 184, 196);
constexpr Color kGlass = Rgb(150, 200, 230);
constexpr Color kBrass = Rgb(200, 150, 60);
constexpr Color kRed = Rgb(196, 40, 36);
constexpr Color kGold = Rgb(232, 190, 70);
constexpr Color kHatBrown = Rgb(120, 78, 44);
constexpr Color kHairDark = Rgb(40, 34, 30);
constexpr Color kLacquer = Rgb(40, 36, 44);
constexpr Color kZombieSkin = Rgb(140, 170, 110);
constexpr Color kAlienSkin = Rgb(110, 210, 120);
constexpr Color kWhiteSuit = Rgb(236, 236, 240);
constexpr Color kEyeRed = Rgb(230, 40, 40);
constexpr Color kBlackEye = Rgb(16, 16, 22);
constexpr Color kReflective = Rgb(250, 240, 120);

// Every material built here gets the same bevel of 2.5 and changes only gloss, grain and seed. For
// example, `Mat(kGold, 0.8f)` gives `{kGold, 2.5, 0.8, 0.04, 0}`.
Material Mat(Color c, float gloss = 0.1f, float grain = 0.04f, uint32_t seed = 0) {
    return {c, 2.5f, gloss, grain, seed};
}

// The cloth materials take distinct seeds so their speckle differs. `kMetal` uses the cloth colour
// but with gloss 0.7, which gives it a hard highlight.
const Material kCloth = Mat(skin::kCloth, 0.05f, 0.05f, 5);
const Material kClothMid = Mat(skin::kClothMid, 0.05f, 0.05f, 7);
const Material kPale = Mat(skin::kWhite, 0.05f, 0.03f, 11);
const Material kMetal = Mat(skin::kCloth, 0.7f, 0.02f, 13);
const Material kLeather = Mat(skin::kLeather, 0.3f, 0.0f);
const Material kRubber = Mat(skin::kRubber, 0.4f, 0.0f);

// Positional initialisers must follow the field order of `Outfit`: name, headgear, chest, face,
// headColor, trim, tunic, trousers, boots, glove, seatHalfWidth. Reordering the struct silently
// reshuffles every outfit.
const Outfit kKnight = {"rytir", Headgear::Helm, Chest::Plate, skin::kSkin, kSteel, kRed,
                        kMetal, kMetal, Mat(skin::kClothMid, 0.7f), Mat(skin::kClothDark, 0.6f), 7.0f};
const Outfit kAstronaut = {"kosmonaut", Headgear::Bubble, Chest::LifePack, skin::kSkin, kGlass, kWhiteSuit,
                           kPale, kPale, Mat(skin::kWhite, 0.2f), Mat(skin::kCloth, 0.2f), 8.0f};
const Outfit kCowboy = {"kovboj", Headgear::WideHat, Chest::Vest, skin::kSkinTan, kHatBrown, kGold,
                        kCloth, kClothMid, kLeather, kLeather, 6.5f};
const Outfit kZombie = {"zombie", Headgear::Hair, Chest::Rags, kZombieSkin, kHairDark, kEyeRed,
                        kClothMid, kClothMid, kRubber, Mat(kZombieSkin, 0.0f), 6.5f};
const Outfit kDiver = {"potapec", Headgear::DivingHelmet, Chest::AirTank, skin::kSkin, kBrass, kGlass,
                       kPale, kPale, Mat(skin::kClothDark, 0.5f), kRubber, 8.0f};
const Outfit kSamurai = {"samuraj", Headgear::Kabuto, Chest::Sash, skin::kSkin, kLacquer, kGold,
                         kCloth, Mat(skin::kClothDark, 0.1f, 0.05f, 17), kRubber, kLeather, 9.0f};
const Outfit kFirefighter = {"hasic", Headgear::FireHelmet, Chest::Bands, skin::kSkin, kRed, kGold,
                             kClothMid, kClothMid, kRubber, kLeather, 7.5f};
const Outfit kAlien = {"mimozemstan", Headgear::Dome, Chest::Ribs, kAlienSkin, kAlienSkin, kBlackEye,
                       kPale, kCloth, Mat(skin::kClothMid, 0.6f), Mat(kAlienSkin, 0.1f), 6.0f};

// The face every outfit shares: a rounded skull with a jaw, an eye and a mouth, looking right.
void PaintFace(Layer& head, const Outfit& o, float scale) {
    // The face is painted on its own blank layer and stacked once, so the ink outline runs round
    // the whole skull-and-jaw silhouette rather than round each feature.
    Layer face = head.Blank();
    const Material skinMat = {o.face, 4.0f, 0.0f, 0.02f, 19};
    const Sdf jaw = Polygon({{18.0f, 9.0f}, {31.0f, 8.0f}, {32.5f, 14.0f}, {29.5f, 18.5f}, {24.0f, 19.0f}, {19.0f, 16.0f}});
    // `scale` shrinks only the skull ellipse; the jaw, mouth and eye keep their size and place.
    // The `Bubble` and `Dome` cases pass 0.9 so the face sits inside the glass or below the
    // cranium.
    face.Shade(Union(Ellipse({23.5f, 8.0f}, 8.0f * scale, 8.8f * scale), jaw), skinMat);
    face.Fill(Capsule({27.0f, 15.5f}, {30.5f, 15.0f}, 0.5f), skin::kLip);
    // `Dome` replaces the eye with a large black almond and a small glint, and it has no brow.
    // Every other outfit gets a white eye, a pupil and a brow.
    if (o.headgear == Headgear::Dome) {
        // Large black almond eyes.
        face.Fill(Ellipse({28.5f, 8.5f}, 3.0f, 2.0f), kBlackEye);
        face.Fill(Circle({29.5f, 7.8f}, 0.6f), skin::kEyeWhite);
    } else {
        face.Fill(Ellipse({28.5f, 7.5f}, 1.6f, 1.4f), skin::kEyeWhite);
        // Only the `Hair` headgear (the zombie) gets a red pupil.
        face.Fill(Circle({29.2f, 7.6f}, 0.8f), o.headgear == Headgear::Hair ? kEyeRed : skin::kPupil);
        // The brow is the face colour at half brightness, so it follows each outfit's skin.
        face.Fill(Capsule({26.5f, 5.2f}, {30.5f, 5.4f}, 0.5f), Scale(o.face, 0.5f));
    }
    head.Stack(face, skin::kInk);
}

// Templating on a reference to a namespace-scope outfit gives each fighter its own argument-free
// `Head<O>`, which can then be handed to `Skin` like the ninja's plain `Head`.
template <const Outfit& O>
Canvas Head() {
    Layer head(rig::kHeadW, rig::kHeadH, rig::kHeadOrigin);
    // One glossy material for the headgear's main shell, built from `headColor`. Pieces that must
    // shine differently, such as the plume, porthole, crest and badge, build their own materials
    // from `trim`.
    const Material gear = {O.headColor, 2.5f, 0.5f, 0.03f, 23};
    // Within each case, layers stacked later lie on top. `PaintFace` therefore runs first wherever
    // headgear covers part of the face. `Helm` and `DivingHelmet` never paint the face at all.
    switch (O.headgear) {
        case Headgear::Helm: {
            // A closed great helm: the face shows only through the eye slit.
            Layer helm = head.Blank();
            const Sdf shell = Box({13.5f, -3.0f}, {32.5f, 19.5f}, 4.0f);
            helm.Shade(shell, gear);
            helm.Fill(Box({22.0f, 5.5f}, {33.0f, 7.5f}), kBlackEye);
            // Breathing holes at y = 11, 13.5 and 16. The next step, 18.5, fails the `< 18` test,
            // so there are three.
            for (float y = 11.0f; y < 18.0f; y += 2.5f) helm.Fill(Circle({29.0f, y}, 0.7f), kBlackEye);
            helm.Fill(Capsule({23.0f, -3.0f}, {23.0f, 19.0f}, 0.5f), Scale(O.headColor, 0.6f));
            head.Stack(helm, skin::kInk);
            Layer plume = head.Blank();
            plume.Shade(Union(Ellipse({18.0f, -4.5f}, 6.0f, 2.5f), Ellipse({13.0f, -2.5f}, 3.0f, 4.0f)),
                        {O.trim, 2.0f, 0.1f, 0.1f, 29});
            head.Stack(plume, skin::kInk);
            break;
        }
        // The collar is stacked before the glass, so the glass rim and highlights are drawn over
        // both the face and the collar.
        case Headgear::Bubble: {
            PaintFace(head, O, 0.9f);
            Layer collar = head.Blank();
            collar.Shade(Box({12.0f, 18.0f}, {35.0f, 23.5f}, 2.0f), {O.trim, 2.0f, 0.4f, 0.0f, 0});
            head.Stack(collar, skin::kInk);
            // A glass bubble: a tinted rim and highlights, the face seen through it.
            Layer glass = head.Blank();
            // The ring is centred on the face ellipse's centre (23.5, 7.5), which is why the face
            // is scaled to 0.9 for this helmet.
            glass.Fill(Ring({23.5f, 7.5f}, 12.5f, 1.0f), Scale(O.headColor, 0.8f));
            glass.Fill(Capsule({15.0f, 2.0f}, {18.0f, -2.0f}, 1.0f), skin::kEyeWhite);
            glass.Fill(Circle({31.5f, 12.0f}, 0.9f), skin::kEyeWhite);
            // `Overlay` rather than `Stack` leaves the glass without an ink outline, so the rim
            // and highlights read as transparent over the face.
            head.Overlay(glass);
            break;
        }
        case Headgear::WideHat: {
            PaintFace(head, O, 1.0f);
            Layer stubble = head.Blank();
            // Stubble goes on with `Overlay`, so it shades the chin without a hard outline.
            stubble.Fill(Capsule({26.5f, 13.5f}, {31.5f, 13.3f}, 0.9f), kHairDark);
            head.Overlay(stubble);
            Layer hat = head.Blank();
            const Sdf brim = Polygon({{8.5f, 1.0f}, {14.0f, 2.5f}, {34.0f, 2.5f}, {39.5f, 0.5f}, {36.0f, 4.0f}, {12.0f, 4.5f}});
            const Sdf crown = Box({15.5f, -6.5f}, {30.5f, 3.0f}, 3.0f);
            hat.Shade(Union(brim, crown), gear);
            // The hat band is an unshaded strip of the outfit's trim colour across the crown.
            hat.Fill(Box({15.5f, 0.0f}, {30.5f, 2.0f}), O.trim);
            head.Stack(hat, skin::kInk);
            break;
        }
        case Headgear::Hair: {
            PaintFace(head, O, 1.0f);
            // Torn, matted hair and a scar across the cheek.
            Layer hair = head.Blank();
            hair.Shade(Polygon({{14.5f, 6.0f}, {16.0f, -1.5f}, {22.0f, -2.0f}, {29.0f, -1.0f}, {31.5f, 3.0f},
                                {27.0f, 1.5f}, {24.0f, 3.5f}, {21.0f, 1.0f}, {19.5f, 10.0f}}),
                       gear);
            head.Stack(hair, skin::kInk);
            Layer scar = head.Blank();
            // The scar colour comes from `kZombieSkin` itself rather than `O.face`; only the
            // zombie outfit uses `Hair`.
            scar.Fill(Capsule({22.0f, 10.0f}, {26.0f, 14.0f}, 0.5f), Scale(kZombieSkin, 0.45f));
            head.Overlay(scar);
            break;
        }
        case Headgear::DivingHelmet: {
            // A round brass helmet with a front porthole and bolts.
            Layer helmet = head.Blank();
            helmet.Shade(Union(Circle({23.0f, 7.5f}, 11.0f), Box({13.0f, 15.0f}, {33.0f, 23.5f}, 2.0f)), gear);
            // Bolts at x = 15, 19, 23, 27 and 31 make five along the helmet's collar.
            for (float x = 15.0f; x < 33.0f; x += 4.0f) helmet.Fill(Circle({x, 20.0f}, 0.8f), Scale(O.headColor, 0.5f));
            head.Stack(helmet, skin::kInk);
            Layer port = head.Blank();
            // The porthole is shaded as very glossy trim (gloss 0.9), with a rim of headgear
            // colour brightened by 1.1 drawn round it.
            port.Shade(Circle({28.0f, 7.5f}, 5.0f), {O.trim, 2.0f, 0.9f, 0.0f, 0});
            port.Fill(Ring({28.0f, 7.5f}, 5.0f, 0.9f), Scale(O.headColor, 1.1f));
            port.Fill(Capsule({25.5f, 5.5f}, {27.0f, 4.5f}, 0.6f), skin::kEyeWhite);
            head.Stack(port, skin::kInk);
            break;
        }
        case Headgear::Kabuto: {
            PaintFace(head, O, 1.0f);
            Layer mask = head.Blank();
            // The mask is always `kRed`, whatever the outfit's trim, and it is stacked before the
            // helmet so the neck guard overlaps it.
            mask.Fill(Box({24.0f, 11.0f}, {33.0f, 19.0f}, 1.0f), kRed);
            mask.Fill(Capsule({26.0f, 14.5f}, {31.5f, 14.5f}, 0.5f), kBlackEye);
            head.Stack(mask, skin::kInk);
            Layer helmet = head.Blank();
            // Clipping the ellipse by a box ending at y = 4 keeps only the upper bowl; the neck
            // guard polygon hangs below it at the back.
            const Sdf bowl = Intersect(Ellipse({22.5f, 3.0f}, 9.5f, 8.0f), Box({10.0f, -8.0f}, {36.0f, 4.0f}));
            const Sdf neckGuard = Polygon({{12.0f, 2.0f}, {21.0f, 2.0f}, {20.0f, 14.0f}, {9.5f, 12.0f}});
            helmet.Shade(Union(bowl, neckGuard), gear);
            // Three lames at y = 5, 8 and 11 run across the neck guard in trim colour.
            for (float y = 5.0f; y < 13.0f; y += 3.0f) helmet.Fill(Capsule({10.5f, y}, {20.0f, y + 0.5f}, 0.4f), O.trim);
            head.Stack(helmet, skin::kInk);
            Layer crest = head.Blank();
            crest.Shade(Union(Capsule({25.0f, -3.0f}, {33.0f, -7.5f}, 0.9f), Capsule({25.0f, -3.0f}, {18.0f, -7.5f}, 0.9f)),
                        {O.trim, 1.0f, 0.8f, 0.0f, 0});
            head.Stack(crest, skin::kInk);
            break;
        }
        case Headgear::FireHelmet: {
            PaintFace(head, O, 1.0f);
            Layer helmet = head.Blank();
            const Sdf dome = Intersect(Ellipse({22.5f, 3.0f}, 9.5f, 8.5f), Box({10.0f, -8.0f}, {36.0f, 3.0f}));
            const Sdf brim = Polygon({{9.0f, 1.5f}, {34.5f, 1.5f}, {35.0f, 3.5f}, {14.0f, 4.0f}, {8.0f, 7.0f}});
            helmet.Shade(Union(dome, brim), gear);
            // The ridge is the helmet colour brightened by 1.2, giving a raised comb along the
            // top.
            helmet.Fill(Capsule({22.5f, -5.5f}, {22.5f, 1.0f}, 0.8f), Scale(O.headColor, 1.2f));
            head.Stack(helmet, skin::kInk);
            Layer badge = head.Blank();
            badge.Shade(Box({27.0f, -3.5f}, {31.0f, 1.5f}, 1.0f), {O.trim, 1.0f, 0.8f, 0.0f, 0});
            head.Stack(badge, skin::kInk);
            break;
        }
        case Headgear::Dome: {
            // A tall bald cranium and two antennae.
            Layer antennae = head.Blank();
            // The antennae are stacked before the cranium, so the cranium covers their roots.
            // Their tips are shaded as glossy red balls.
            antennae.Fill(Capsule({20.0f, -1.0f}, {16.0f, -6.5f}, 0.6f), Scale(O.face, 0.7f));
            antennae.Fill(Capsule({25.0f, -1.0f}, {28.0f, -6.5f}, 0.6f), Scale(O.face, 0.7f));
            antennae.Shade(Circle({16.0f, -6.5f}, 1.4f), {kEyeRed, 1.0f, 0.9f, 0.0f, 0});
            antennae.Shade(Circle({28.0f, -6.5f}, 1.4f), {kEyeRed, 1.0f, 0.9f, 0.0f, 0});
            head.Stack(antennae, skin::kInk);
            Layer cranium = head.Blank();
            cranium.Shade(Ellipse({22.5f, 3.0f}, 10.0f, 7.5f), {O.face, 4.0f, 0.2f, 0.0f, 0});
            head.Stack(cranium, skin::kInk);
            // The face comes last, over the cranium, at 0.9 scale so the skull ellipse stays
            // within the tall dome.
            PaintFace(head, O, 0.9f);
            break;
        }
    }
    return head.Image();
}

template <const Outfit& O>
Canvas Body(int swayColumn) {
    // Every body point is shifted down by `BodySway(swayColumn)`; the `at` helper applies that
    // shift, so the whole torso bobs as one piece.
    const Vec2 down = {0.0f, static_cast<float>(BodySway(swayColumn))};
    auto at = [down](float x, float y) { return Vec2{x, y} + down; };
    Layer body(rig::kBodyW, rig::kBodyH, rig::kBodyOrigin);

    // Things worn on the back go behind the trunk.
    if (O.chest == Chest::LifePack || O.chest == Chest::AirTank) {
        Layer pack = body.Blank();
        // `LifePack` gets a rounded box of `kMetal`; `AirTank` gets a capsule of glossy brass.
        const Sdf shape = O.chest == Chest::LifePack ? Box(at(4.0f, 20.5f), at(13.0f, 40.0f), 2.0f)
                                                     : Capsule(at(9.0f, 21.0f), at(9.0f, 40.0f), 4.0f);
        pack.Shade(shape, O.chest == Chest::AirTank ? Material{kBrass, 2.5f, 0.7f, 0.0f, 0} : kMetal);
        body.Stack(pack, skin::kInk);
    }

    Layer trunk = body.Blank();
    // Growing the polygon by 1.5 rounds its corners and fattens the trunk evenly.
    const Sdf torso = Grow(Polygon({at(14.5f, 21.0f), at(25.5f, 20.5f), at(29.0f, 25.0f), at(28.5f, 36.0f),
                                    at(27.0f, 46.0f), at(14.0f, 46.0f), at(13.0f, 27.0f)}),
                           1.5f);
    trunk.Shade(torso, O.tunic);
    body.Stack(trunk, skin::kInk);

    // All chest details share one layer, so a single outline surrounds their union instead of each
    // piece.
    Layer wear = body.Blank();
    switch (O.chest) {
        case Chest::Plate:
            wear.Shade(Grow(Polygon({at(15.5f, 23.0f), at(26.0f, 22.5f), at(29.0f, 30.0f), at(26.5f, 38.0f), at(15.5f, 38.0f)}), 1.0f),
                       Mat(skin::kWhite, 0.8f));
            wear.Fill(Capsule(at(22.0f, 23.0f), at(27.5f, 35.0f), 0.5f), Scale(skin::kWhite, 0.6f));
            // Belt lines at y = 40 and 43 give two; 46 fails the test.
            for (float y = 40.0f; y < 46.0f; y += 3.0f) wear.Fill(Capsule(at(14.0f, y), at(27.5f, y), 0.5f), skin::kSeam);
            break;
        case Chest::LifePack:
            wear.Shade(Box(at(22.0f, 27.0f), at(29.0f, 33.0f), 1.0f), kRubber);
            wear.Fill(Circle(at(24.0f, 30.0f), 0.9f), kRed);
            wear.Fill(Circle(at(27.0f, 30.0f), 0.9f), kGlass);
            break;
        case Chest::Vest:
            wear.Shade(Union(Polygon({at(13.5f, 22.0f), at(19.0f, 21.0f), at(23.0f, 44.0f), at(13.0f, 44.0f)}),
                             Polygon({at(24.0f, 21.0f), at(28.5f, 25.0f), at(28.0f, 44.0f), at(26.0f, 44.0f)})),
                       kLeather);
            wear.Shade(Box(at(20.0f, 24.0f), at(22.0f, 27.0f)), Mat(kGold, 0.8f));
            break;
        case Chest::Rags:
            // Three torn triangles at y = 26, 33 and 41 show zombie skin through the tunic.
            for (float y : {26.0f, 33.0f, 41.0f})
                wear.Fill(Polygon({at(18.0f, y), at(23.0f, y + 1.5f), at(19.0f, y + 3.5f)}), Scale(kZombieSkin, 0.9f));
            // A zig-zag hem hangs below the trunk's bottom edge at 46.
            wear.Fill(Polygon({at(13.0f, 44.0f), at(16.0f, 49.0f), at(19.0f, 45.0f), at(23.0f, 50.0f), at(27.0f, 45.0f)}),
                      skin::kClothMid);
            break;
        case Chest::AirTank:
            wear.Shade(Limb(at(16.0f, 22.0f), at(27.0f, 41.0f), 1.4f, 1.4f), kRubber);
            wear.Shade(Box(at(13.5f, 41.0f), at(29.0f, 45.0f), 1.0f), Mat(skin::kClothDark, 0.3f));
            break;
        case Chest::Sash:
            wear.Shade(Polygon({at(13.0f, 22.0f), at(20.0f, 21.0f), at(29.0f, 40.0f), at(24.0f, 42.0f)}), kClothMid);
            wear.Shade(Box(at(13.0f, 39.0f), at(29.5f, 44.0f), 1.0f), Mat(kRed, 0.1f));
            break;
        case Chest::Bands:
            // Two reflective stripes, each 2.5 high, at y = 32 and 41.
            for (float y : {32.0f, 41.0f}) wear.Fill(Box(at(13.0f, y), at(30.0f, y + 2.5f)), kReflective);
            wear.Fill(Capsule(at(26.0f, 22.0f), at(26.5f, 44.0f), 0.5f), skin::kSeam);
            break;
        case Chest::Ribs:
            // Ribs at y = 25, 28.5, 32, 35.5 and 39 make five.
            for (float y = 25.0f; y < 40.0f; y += 3.5f) wear.Fill(Capsule(at(16.0f, y), at(28.0f, y), 0.7f), skin::kClothDark);
            wear.Shade(Circle(at(22.0f, 42.0f), 2.2f), Mat(kAlienSkin, 0.9f));
            break;
    }
    body.Stack(wear, skin::kInk);
    return body.Image();
}

template <const Outfit& O>
void PaintLeg(Layer& legs, const LegJoints& j, const Sdf& seat, bool farLeg) {
    const Vec2 shinDir = Along(j.knee, j.ankle);
    Layer leg = legs.Blank();
    // The shin part ends 3 px short of the ankle; the boot shaft, reaching 6 px up from the ankle,
    // overlaps that gap.
    const Sdf cloth = Union(Limb(j.hip, j.knee, 5.0f, 4.2f), Limb(j.knee, j.ankle - shinDir * 3.0f, 4.2f, 3.6f));
    // `FarIf` darkens the trousers on the far leg only.
    leg.Shade(farLeg ? cloth : Union(cloth, seat), FarIf(O.trousers, farLeg));
    // The band uses `Fill` without `FarIf`, so it keeps the same flat reflective colour on both
    // legs. The knee cop is shaded and darkened on the far side.
    if (O.chest == Chest::Bands) leg.Fill(Limb(j.knee + shinDir * 3.0f, j.knee + shinDir * 5.0f, 4.3f, 4.2f), kReflective);
    if (O.chest == Chest::Plate) leg.Shade(Circle(j.knee, 3.2f), FarIf(Mat(skin::kWhite, 0.8f), farLeg));
    legs.Stack(leg, skin::kInk);

    Layer boot = legs.Blank();
    const Sdf shaft = Limb(j.ankle - shinDir * 6.0f, j.ankle, 4.0f, 3.5f);
    // The foot outline is drawn about the ankle with x toward the toe; `OnFoot` turns it with the
    // foot angle.
    const Sdf foot = OnFoot(Polygon({{-3.8f, -3.0f}, {3.0f, -3.0f}, {8.5f, 0.5f}, {8.8f, 3.5f}, {-4.2f, 3.5f}}), j);
    boot.Shade(Union(shaft, foot), FarIf(O.boots, farLeg));
    // The sole is the bottom strip of the foot, from y = 2.4 to 3.5, in foot-local coordinates, so
    // it tilts with the foot.
    boot.Fill(OnFoot(Box({-4.2f, 2.4f}, {8.8f, 3.5f}), j), Scale(skin::kRubber, 0.7f));
    legs.Stack(boot, skin::kInk);
}

template <const Outfit& O>
Canvas Legs(const LegPose& pose) {
    // `PaintLeg<O>` is a plain function, so it converts to the `TrouserLegPainter` pointer.
    return PaintTrouserLegs(pose, O.seatHalfWidth, PaintLeg<O>);
}

template <const Outfit& O>
Skin Dressed() {
    // Only sleeve, forearm and hand are set. The radii and `detail` that the ninja sets are left
    // to the defaults of designated initialisation.
    const ArmLook arms = {.sleeve = O.tunic, .forearm = O.tunic, .hand = O.glove};
    // The fields go in the same order the ninja uses: name, head, body, legs and arms.
    return {O.name, Head<O>, Body<O>, Legs<O>, arms};
}

}  // namespace

// Each exported skin instantiates `Dressed` for one outfit record; adding a fighter means a new
// `Outfit` constant and one more line here.
Skin RytirSkin() { return Dressed<kKnight>(); }
Skin KosmonautSkin() { return Dressed<kAstronaut>(); }
Skin KovbojSkin() { return Dressed<kCowboy>(); }
Skin ZombieSkin() { return Dressed<kZombie>(); }
Skin PotapecSkin() { return Dressed<kDiver>(); }
Skin SamurajSkin() { return Dressed<kSamurai>(); }
Skin HasicSkin() { return Dressed<kFirefighter>(); }
Skin MimozemstanSkin() { return Dressed<kAlien>(); }
