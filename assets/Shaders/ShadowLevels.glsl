// The shadow map holds, for each ray of the sun, 1 more than the height of the highest thing on it. A level face is
// then the same in every texel, so that it needs no bias and cannot stripe.
//
// Fetching is what a software renderer pays most for, so each texel of _ShadowBlocks holds the 3 x 3 texels of the map
// around it, in 7 bits each: the height in plates, rounded down. x has the four lower left ones and the centre's low
// bits, y the four others and the centre's high bits.
const float kPlate = 0.4;
const float kTopLevel = 127.0;

// Bricks end at 0.2 above a whole number of plates: those heights must not round down to the level below.
float LevelOf(float height) { return (height + 0.25) / kPlate; }
