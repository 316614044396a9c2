// Every 3D surface. Light is worked out at the vertices, once for sun and once for shade, which
// leaves a pixel only the choice between the two. HARD_SHADOWS or SOFT_SHADOWS adds the shadow maps,
// and SCREEN_DOOR draws only a share of the pixels, evenly spread, for a thing close to the eye.
#if defined(HARD_SHADOWS) || defined(SOFT_SHADOWS)
#define SHADOWED
#endif

#ifdef VERTEX
#define PASSED out
#else
#define PASSED in
#endif

PASSED vec4 inSun;      // Multiplied by its alpha.
PASSED vec2 depthAndSeat;
#ifdef SHADOWED
PASSED vec3 inShade;
PASSED vec3 onNearMap;
PASSED vec3 onFarMap;
#endif

#ifdef VERTEX
layout(location = 0) in vec4 positionAndSeat;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec4 color;

uniform mat4 viewProjection, toNearMap, toFarMap;
uniform vec4 depthPlane;
uniform vec3 towardsSun, sunLight, skyLight, groundLight;

// Walls in shade are told apart by a little light from the camera's side.
const float kFill = 0.25;
// Shadows are looked up this far off a surface, in metres, which keeps round shapes free of teeth.
const float kShadowLift = 0.035;

vec3 Lit(vec3 light) { return color.rgb * mix(sqrt(light), vec3(1.0), normalAndGlow.w); }

void main() {
  vec4 position = vec4(positionAndSeat.xyz, 1.0);
  vec3 normal = normalAndGlow.xyz;
  vec3 ambient = mix(groundLight, skyLight, 0.5 + 0.5 * normal.y) *
                 (1.0 - kFill * dot(normal.xz, depthPlane.xz));
  inSun = vec4(Lit(ambient + sunLight * max(dot(normal, towardsSun), 0.0)), color.a);
  depthAndSeat = vec2(dot(depthPlane, position), mix(positionAndSeat.w, 1.0, normalAndGlow.w));
#ifdef SHADOWED
  inShade = Lit(ambient);
  vec4 lifted = position + vec4(normal * kShadowLift, 0.0);
  onNearMap = (toNearMap * lifted).xyz;
  onFarMap = (toFarMap * lifted).xyz;
#endif
  gl_Position = viewProjection * position;
}

#else
uniform vec3 hazeColor;
uniform vec2 hazeRamp;
#ifdef SHADOWED
uniform highp sampler2DShadow maps;
uniform vec2 mapEnds;

float SunAt(vec3 place) {
#ifdef SOFT_SHADOWS
  vec3 reach = vec3(0.55 / vec2(textureSize(maps, 0)), 0.0);
  vec3 across = vec3(-reach.x, reach.yz);
  return 0.25 * (texture(maps, place + reach) + texture(maps, place - reach) +
                 texture(maps, place + across) + texture(maps, place - across));
#else
  return texture(maps, place);
#endif
}
#endif
#ifdef SCREEN_DOOR
uniform float shown;

// Each pixel of a 4 x 4 block in the order in which they are drawn as the share grows.
const float kOrder[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                   3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
#endif
out vec4 pixel;

// Shadows fade out over the last eighth of their distance.
const float kFadeRate = 8.0;

void main() {
#ifdef SCREEN_DOOR
  ivec2 place = ivec2(gl_FragCoord.xy) & 3;
  if ((kOrder[place.y * 4 + place.x] + 0.5) / 16.0 > shown) discard;
#endif
  float depth = depthAndSeat.x;
  vec3 surface = inSun.rgb;
#ifdef SHADOWED
  float sun = SunAt(depth < mapEnds.x ? onNearMap : onFarMap);
  float shade = (1.0 - sun) * clamp(kFadeRate - depth * (kFadeRate / mapEnds.y), 0.0, 1.0);
  surface = mix(surface, inShade, shade);
#endif
  float haze = clamp(depth * hazeRamp.x + hazeRamp.y, 0.0, 1.0);
  pixel = vec4(mix(surface * min(depthAndSeat.y, 1.0), hazeColor * inSun.a, haze), inSun.a);
}
#endif
