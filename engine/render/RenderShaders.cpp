/*
 * Builds the GLSL texts of the renderer from shared pieces and exposes them as C strings. The
 * pieces are joined while static objects are initialised, and the public pointers then point into
 * the joined strings, so the definitions have to stay in the order pieces, joined strings,
 * pointers. For the same reason other static initialisers must not read the pointers; they are
 * ready once main runs. None of the texts has a #version or precision line, so whoever compiles
 * them has to put those in front. World shaders compute in linear light and end in ToDisplay,
 * while the UI pair works in display values.
 */
#include "engine/render/RenderShaders.h"

#include <string>

namespace engine::shaders {

namespace {

// Sky, haze and the final tone curve, shared by everything drawn in the world.
// Colours arrive linear; the sun's colour already carries its intensity.
const std::string kAtmosphere = R"(
uniform vec3 uCameraPos;
uniform vec3 uSunDir;      // towards the sun
uniform vec3 uSunColour;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uFogColour;
uniform float uFogDensity;
uniform float uFogStart;
uniform float uExposure;

vec3 SkyColour(vec3 dir) {
    float y = dir.y;
    float rise = 1.0 - clamp(y, 0.0, 1.0);
    vec3 up = mix(uHorizon, uZenith, 1.0 - rise * rise * rise);
    vec3 down = mix(uHorizon, uGround, clamp(-y * 4.0, 0.0, 1.0));
    vec3 c = y >= 0.0 ? up : down;
    float s = max(dot(dir, uSunDir), 0.0);
    return c + uSunColour * (pow(s, 6.0) * 0.06 + pow(s, 64.0) * 0.12);
}

vec3 ApplyFog(vec3 colour, vec3 world) {
    vec3 d = world - uCameraPos;
    float dist = length(d);
    float f = 1.0 - exp(-max(dist - uFogStart, 0.0) * uFogDensity);
    // Haze glows warm towards the sun and stays cool away from it.
    float towardSun = max(dot(d / max(dist, 1e-4), uSunDir), 0.0);
    towardSun *= towardSun * towardSun;
    towardSun *= towardSun;
    vec3 fog = uFogColour + uSunColour * towardSun * 0.12;
    return mix(colour, fog, f);
}

vec3 ToDisplay(vec3 c) {
    c *= uExposure;
    // A filmic curve: soft shoulder so bright sky and highlights roll off.
    c = (c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14);
    // Gamma 2: colours were squared on the way in, a square root takes them out.
    return sqrt(clamp(c, 0.0, 1.0));
}
)";

// The mesh's per-vertex inputs, at the slots of GpuLayout.h.
const std::string kMeshInputsSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
)";

// Each instance's model matrix, one column a slot from kAttribModel0 on.
const std::string kInstanceModelSource = R"(
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
mat4 InstanceModel() { return mat4(aModel0, aModel1, aModel2, aModel3); }
)";

// Vertex colours are squared into linear light here, so 0.5 becomes 0.25, while aTint and
// aEmission must arrive linear already. The shadow position is taken from a point pushed out along
// the normal by uShadowNormalOffset, which keeps a surface from shading itself. When shadows are
// off uShadowMatrix is all zeros and vShadowPos.w is 0, which does no harm because Shadow()
// returns before it divides.
const std::string kLitVertexSource = R"(
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aEmission;

uniform mat4 uViewProj;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
uniform vec2 uUvScale;

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColour;
out vec3 vEmission;
out vec4 vShadowPos;

void main() {
    mat4 model = InstanceModel();
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 normal = normalize(mat3(model) * aNormal);
    vWorld = world.xyz;
    vNormal = normal;
    vUv = aUv * uUvScale;
    vColour = vec4(aColour.rgb * aColour.rgb, aColour.a) * aTint;
    vEmission = aEmission.rgb;
    vShadowPos = uShadowMatrix * vec4(world.xyz + normal * uShadowNormalOffset, 1.0);
    gl_Position = uViewProj * world;
}
)";

// Points outside the shadow box count as lit, and near its sides the shadow fades: with
// uShadowFade at 0.08, a point 0.04 from the edge gets half of it. Surfaces facing away from the
// sun skip the lookup, since nl already removes their sunlight. A local light falls off as (1 - d
// / range) squared, a quarter at half range. A spot's outer cosine can't go below -1, so the -2 of
// a point light fails the -1.5 test and leaves the cone at 1. Reflection raises alpha, so glass
// stays visible where it mirrors the sky.
const std::string kLitFragmentSource = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColour;
in vec3 vEmission;
in vec4 vShadowPos;

uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform int uShadows;        // 0 none, 1 one tap, 2 soft
uniform vec2 uShadowTexel;
uniform float uShadowFade;   // fraction of the shadow box where shadows fade out
uniform vec4 uBaseColour;
uniform float uMetallic;
uniform float uGloss;
uniform float uSpecPower;  // Blinn-Phong exponent from the gloss
uniform float uSpecNorm;   // keeps the highlight's energy as it narrows
uniform float uReflectivity;
uniform vec3 uEmission;
uniform int uUnlit;
uniform float uAmbient;

#define MAX_LIGHTS 4
uniform int uLightCount;
uniform vec4 uLightPosRange[MAX_LIGHTS];  // position, range
uniform vec4 uLightColour[MAX_LIGHTS];    // linear colour times intensity, cosine of the inner cone
uniform vec4 uLightSpot[MAX_LIGHTS];      // direction, cosine of the outer cone (-2 for a point light)

out vec4 outColour;

float ShadowTap(vec3 p) { return texture(uShadowMap, p); }

float Shadow() {
    if (uShadows == 0) return 1.0;
    vec3 p = vShadowPos.xyz / vShadowPos.w;
    if (p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float lit;
    if (uShadows == 1) {
        lit = ShadowTap(p);
    } else {
        vec2 o = uShadowTexel * 0.75;
        lit = (ShadowTap(p + vec3(-o.x, -o.y, 0.0)) + ShadowTap(p + vec3(o.x, -o.y, 0.0)) +
               ShadowTap(p + vec3(-o.x, o.y, 0.0)) + ShadowTap(p + vec3(o.x, o.y, 0.0))) * 0.25;
    }
    vec2 edge = min(p.xy, 1.0 - p.xy);
    float fade = clamp(min(edge.x, edge.y) / uShadowFade, 0.0, 1.0);
    return mix(1.0, lit, fade);
}

void main() {
    vec4 base = uBaseColour * vColour * texture(uTexture, vUv);
#ifdef CUTOUT
    if (base.a < 0.5) discard;
#endif
    vec3 emission = uEmission + vEmission;
    if (uUnlit == 1) {
        outColour = vec4(ToDisplay(base.rgb + emission), base.a);
        return;
    }
    vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
    vec3 v = normalize(uCameraPos - vWorld);
    float nl = max(dot(n, uSunDir), 0.0);
    float shadow = nl > 0.0 ? Shadow() : 1.0;

    vec3 diffuse = base.rgb * (1.0 - uMetallic);
    vec3 f0 = mix(vec3(0.04), base.rgb, uMetallic);
    float nv = max(dot(n, v), 0.0);
    float grazing = 1.0 - nv;
    float grazing2 = grazing * grazing;
    vec3 fresnel = f0 + (1.0 - f0) * (grazing2 * grazing2 * grazing);
    float power = uSpecPower;
    float norm = uSpecNorm;

    // Hemisphere ambient: cool from the sky above, warm bounce from below.
    vec3 skyLight = mix(uHorizon, uZenith, 0.45);
    vec3 ambient = mix(uGround, skyLight, n.y * 0.5 + 0.5) * uAmbient;
    vec3 h = normalize(uSunDir + v);
    vec3 sunSpec = fresnel * norm * pow(max(dot(n, h), 0.0), power);
    vec3 colour = (diffuse + sunSpec) * uSunColour * nl * shadow + diffuse * ambient;

    for (int i = 0; i < MAX_LIGHTS; ++i) {
        if (i >= uLightCount) break;
        vec3 toLight = uLightPosRange[i].xyz - vWorld;
        float d = length(toLight);
        vec3 l = toLight / max(d, 1e-4);
        float falloff = clamp(1.0 - d / uLightPosRange[i].w, 0.0, 1.0);
        falloff *= falloff;
        float cone = 1.0;
        if (uLightSpot[i].w > -1.5) {
            cone = smoothstep(uLightSpot[i].w, uLightColour[i].w, dot(-l, uLightSpot[i].xyz));
        }
        float ln = max(dot(n, l), 0.0);
        vec3 lh = normalize(l + v);
        vec3 spec = fresnel * norm * pow(max(dot(n, lh), 0.0), power);
        colour += (diffuse + spec) * uLightColour[i].rgb * ln * falloff * cone;
    }

    // Sky reflection: paint and glass show the sky, strongest at grazing angles.
    float mirror = clamp(uReflectivity + uMetallic * uGloss, 0.0, 1.0);
    vec3 reflection = vec3(0.0);
    if (mirror > 0.0) {
        vec3 sky = SkyColour(reflect(-v, n));
        reflection = sky * (fresnel * mirror + uReflectivity * 0.12) * mix(1.0, shadow, 0.5);
    }
    colour += reflection + emission;
    colour = ApplyFog(colour, vWorld);
    float alpha = clamp(base.a + dot(reflection, vec3(0.33)) * (1.0 - base.a), 0.0, 1.0);
    outColour = vec4(ToDisplay(colour), alpha);
}
)";

// Needs no vertex buffer: gl_VertexID 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), a
// triangle whose middle covers the whole screen. With z and w both 1 its depth is exactly 1, the
// value the depth buffer is cleared to, so it has to be drawn with GL_LEQUAL. The direction is
// left unnormalised so that it interpolates linearly across the triangle; the fragment shader
// normalises it.
const std::string kSkyVertexSource = R"(
uniform mat4 uInverseViewProj;
out vec3 vDirection;
void main() {
    // One triangle that covers the screen, at the far plane.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
    vec4 near = uInverseViewProj * vec4(p, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// uSunDisc is a cosine: the disc is full where the angle to the sun has at least that cosine, and
// its edge softens over the 0.0004 below it. The haze band is 0.65 strong at the horizon and about
// 0.16 at dir.y = 0.1.
const std::string kSkyFragmentSource = R"(
in vec3 vDirection;
uniform float uSunDisc;
out vec4 outColour;
void main() {
    vec3 dir = normalize(vDirection);
    vec3 c = SkyColour(dir);
    float s = dot(dir, uSunDir);
    c += uSunColour * smoothstep(uSunDisc - 0.0004, uSunDisc, s) * 4.0;
    // The horizon band takes the haze's colour so distant ground meets the sky.
    float band = exp(-abs(dir.y) * 14.0);
    c = mix(c, uFogColour, band * 0.65);
    outColour = vec4(ToDisplay(c), 1.0);
}
)";

// Positions are already in world space, so there is no model matrix. uViewProj alone places them,
// and vWorld passes them on unchanged for the fog.
const std::string kEffectVertexSource = R"(
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColour;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColour = vec4(aColour.rgb * aColour.rgb, aColour.a);
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// An additive effect fades to black with distance instead of to the fog colour, because adding
// haze on top of a picture that already has it would brighten it. Its colour is also weighted by
// alpha before the tone curve. Nearly clear texels are dropped before the fog is worked out.
const std::string kEffectFragmentSource = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform int uAdditive;
uniform int uFog;
out vec4 outColour;
void main() {
    vec4 c = vColour * uTint * texture(uTexture, vUv);
    if (c.a <= 0.002) discard;
    vec3 rgb = c.rgb;
    if (uFog == 1) {
        if (uAdditive == 1) {
            rgb = mix(rgb, vec3(0.0), 1.0 - exp(-max(length(vWorld - uCameraPos) - uFogStart, 0.0) * uFogDensity));
        } else {
            rgb = ApplyFog(rgb, vWorld);
        }
    }
    outColour = vec4(uAdditive == 1 ? ToDisplay(rgb * c.a) : ToDisplay(rgb), c.a);
}
)";

// Takes positions in pixels with the origin at the top left and y down. On a screen 800 wide x =
// 400 lands at 0, and y = 0 lands at +1, the top. It declares its own inputs, since its position
// is a vec2, and must not be joined with kMeshInputsSource.
const std::string kUiVertexSource = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// No exposure or tone curve is applied, so vertex colours reach the screen as given. With
// uSrgbTexture at 1 the sampled colour is taken as linear and a square root brings it back to
// display values, 0.25 to 0.5; alpha stays as it is.
const std::string kUiFragmentSource = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
uniform int uSrgbTexture;
out vec4 outColour;
void main() {
    vec4 t = texture(uTexture, vUv);
    if (uSrgbTexture == 1) t.rgb = sqrt(t.rgb);
    outColour = t * vColour;
}
)";

// Uses the same instance matrices as the lit shader, so a caster's shadow lines up with its drawn
// shape.
const std::string kDepthVertexSource = R"(
uniform mat4 uViewProj;
void main() {
    gl_Position = uViewProj * (InstanceModel() * vec4(aPosition, 1.0));
}
)";

// GLSL needs a name declared before its use, so the inputs and InstanceModel() come ahead of the
// main() that reads them.
const std::string kLitVertexFull = kMeshInputsSource + kInstanceModelSource + kLitVertexSource;
const std::string kEffectVertexFull = kMeshInputsSource + kEffectVertexSource;
const std::string kDepthVertexFull = kMeshInputsSource + kInstanceModelSource + kDepthVertexSource;
// kAtmosphere goes first for its uniforms as well as its functions: the lit shader reads uSunDir,
// uCameraPos and the sky colours directly, so a text that follows it must not declare them again.
const std::string kLitFragmentFull = kAtmosphere + kLitFragmentSource;
const std::string kSkyFragmentFull = kAtmosphere + kSkyFragmentSource;
const std::string kEffectFragmentFull = kAtmosphere + kEffectFragmentSource;

}  // namespace

// These pointers stay valid because the strings are const and live until the program exits.
// Pointing one at a temporary join would leave it dangling.
const char* const kMeshInputs = kMeshInputsSource.c_str();
const char* const kLitVertex = kLitVertexFull.c_str();
const char* const kLitFragment = kLitFragmentFull.c_str();
const char* const kSkyVertex = kSkyVertexSource.c_str();
const char* const kSkyFragment = kSkyFragmentFull.c_str();
const char* const kEffectVertex = kEffectVertexFull.c_str();
const char* const kEffectFragment = kEffectFragmentFull.c_str();
const char* const kUiVertex = kUiVertexSource.c_str();
const char* const kUiFragment = kUiFragmentSource.c_str();
const char* const kDepthVertex = kDepthVertexFull.c_str();

// Samples no texture and discards nothing, so a cutout mesh fills the depth map with its whole
// triangles.
const char* const kDepthFragment = R"(
out vec4 outColour;
void main() { outColour = vec4(1.0); }
)";

}  // namespace engine::shaders
