attribute vec4 a_position;
attribute vec2 a_texCoord;

varying vec2 v_texCoord;

// The position is already in clip space: no model-view-projection matrix is applied.
void main()
{
    gl_Position = a_position;
    v_texCoord = a_texCoord;
}
