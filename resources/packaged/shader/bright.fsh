#ifdef GL_ES
precision lowp float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

// Added to the texture's colour, so a sprite can flash brighter without a second texture.
uniform vec4 u_brightColor;

void main()
{
    vec4 color = texture2D(CC_Texture0, v_texCoord) * v_fragmentColor;
    gl_FragColor = vec4(min(color.rgb + u_brightColor.rgb * color.a, vec3(1.0)), color.a);
}
