// Widgets: a tinted picture. Colours are multiplied by their alpha.
#ifdef VERTEX
layout(location = 0) in vec2 position;  // pixels
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float grey;

uniform vec2 screenSize;

out vec2 texturePoint;
flat out vec4 tint;
flat out float greyness;

void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0, 1);
  texturePoint = uv;
  tint = color;
  greyness = grey;
}
#endif

#ifdef FRAGMENT
uniform sampler2D picture;

in vec2 texturePoint;
flat in vec4 tint;
flat in float greyness;

out vec4 result;

const vec3 kLuminance = vec3(0.3, 0.55, 0.15);
const vec3 kSlate = vec3(0.66, 0.7, 0.82);

void main() {
  result = texture(picture, texturePoint) * tint;
  result.rgb = mix(result.rgb, kSlate * dot(result.rgb, kLuminance), greyness);
}
#endif
