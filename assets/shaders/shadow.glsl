// Casters as the sun sees them: only their depth is kept.
#ifdef VERTEX
layout(location = 0) in vec3 position;
uniform mat4 viewProjection;

void main() { gl_Position = viewProjection * vec4(position, 1.0); }
#else
void main() {}
#endif
