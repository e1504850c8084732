// Mesa's llvmpipe on one thread, through OSMesa: fixed-function OpenGL with client vertex arrays.
#include "harness.h"

#include <GL/osmesa.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

using namespace scenes;

namespace {

// A current context with a 24-bit depth test, in window space.
class Screen {
public:
    // Leaves the context current, with z from 0 to 1 as the depth and the modelview matrix still
    // the identity. Workloads add their own state afterwards, and none of it reaches the next
    // Screen, which has a new context.
    Screen()
    {
        if (!context_ || !OSMesaMakeCurrent(context_.get(), frame_.data(), GL_UNSIGNED_BYTE, width, height))
            throw std::runtime_error("there is no OSMesa context");
        // The renderer's name can be asked for only once a context is current. Without this check
        // another driver could be timed under llvmpipe's name.
        if (!std::string_view(reinterpret_cast<char const*>(glGetString(GL_RENDERER))).starts_with("llvmpipe"))
            throw std::runtime_error("this Mesa has no llvmpipe");
        glViewport(0, 0, width, height);
        // OpenGL dithers by default, which could change the colours and so the mean in the
        // checksum.
        glDisable(GL_DITHER);
        glEnable(GL_DEPTH_TEST);
        // At equal depth the later drawing wins, where the default GL_LESS would keep the earlier
        // one.
        glDepthFunc(GL_LEQUAL);
        glEnableClientState(GL_VERTEX_ARRAY);
        glMatrixMode(GL_PROJECTION);
        // With near 0 and far -1, z = 0 maps to depth 0 and z = 1 to depth 1.
        glOrtho(0, width, 0, height, 0, -1);
        glMatrixMode(GL_MODELVIEW);
    }

    Measurement measure(std::function<void()> const& draw_scene) const
    {
        auto const clear = [] {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            // Waits for the clearing, so that none of it runs on into the timed part.
            glFinish();
        };
        auto const draw = [&] {
            draw_scene();
            // OpenGL may put work off, so the clock must not stop before everything has been
            // drawn.
            glFinish();
        };
        double const time = best_time(clear, draw);
        // OpenGL keeps an error until it is asked for, so one check after all the runs is enough.
        if (GLenum const error = glGetError())
            throw std::runtime_error("OpenGL error " + std::to_string(error));
        return of_frame(time, frame_);
    }

private:
    // Declared before the context that draws into it, so the context is destroyed first.
    Frame frame_ = blank_frame();
    std::unique_ptr<osmesa_context, void (*)(OSMesaContext)> context_{
        OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr), OSMesaDestroyContext};
};

void look_through(Camera const& camera)
{
    // glFrustum takes the edges of the view on the near plane: near 1 and a tangent of 0.5 put the
    // top at 0.5.
    double const top = camera.near * tan_half_field;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-top * aspect, top * aspect, -top, top, camera.near, camera.far);
    glMatrixMode(GL_MODELVIEW);
    // OpenGL applies the last call first, so the scene is tilted about its own origin and then
    // moved away from the eye.
    glTranslated(0, 0, -camera.distance);
    glRotated(camera.tilt_degrees, 1, 0, 0);
}

// Comes before the camera, so that the light is given in eye space.
void light_mesh()
{
    // The fourth component of 0 makes this a direction, not a place.
    float const direction[] = {towards_light.x, towards_light.y, towards_light.z, 0};
    float const ambient_color[] = {ambient, ambient, ambient, 1};
    float const surface_color[] = {material.x, material.y, material.z, 1};
    glLightfv(GL_LIGHT0, GL_POSITION, direction);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient_color);
    // The defaults supply the rest: light 0 has a white diffuse colour, and the material's
    // specular colour is black.
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, surface_color);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
}

Measurement draw_mesh(Camera const& camera)
{
    Screen const screen;
    Mesh const mesh = torus();
    light_mesh();
    look_through(camera);
    glEnableClientState(GL_NORMAL_ARRAY);
    // OpenGL keeps only the addresses and reads the arrays at each draw call, so `mesh` must stay
    // unchanged until the measuring is over. The stride skips from one vertex to the next, past
    // the normal.
    glVertexPointer(3, GL_FLOAT, sizeof(Mesh_Vertex), &mesh.vertices[0].position);
    glNormalPointer(GL_FLOAT, sizeof(Mesh_Vertex), &mesh.vertices[0].normal);
    return screen.measure([&] {
        for (int strip = 0; strip < mesh.strip_count; ++strip)
            glDrawArrays(GL_TRIANGLE_STRIP, strip * mesh.strip_length, mesh.strip_length);
    });
}

std::vector<Fill_Vertex> fill_vertices()
{
    std::vector<Fill_Vertex> vertices;
    for (Fill_Triangle const& triangle : fill_triangles())
        vertices.insert(vertices.end(), triangle.begin(), triangle.end());
    return vertices;
}

Measurement fill_colored(GLenum shade_model)
{
    Screen const screen;
    std::vector<Fill_Vertex> const vertices = fill_vertices();
    // GL_FLAT gives the whole triangle the colour of its last corner, and GL_SMOOTH blends all
    // three.
    glShadeModel(shade_model);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Fill_Vertex), &vertices[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Fill_Vertex), &vertices[0].color);
    return screen.measure([&] { glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size())); });
}

Measurement fill_textured()
{
    Screen const screen;
    std::vector<Fill_Vertex> vertices = fill_vertices();
    // OpenGL divides by w later, so multiplying now keeps each corner in its place while the
    // texture gets its perspective. An x of 100 with w 0.5 is stored as 50, and 50 / 0.5 is 100
    // again.
    for (Fill_Vertex& vertex : vertices) {
        vertex.x *= vertex.w;
        vertex.y *= vertex.w;
        vertex.z *= vertex.w;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture_size, texture_size, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels().data());
    // The default filter for shrinking needs mipmaps, and without them the texture would not be
    // applied at all.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The texel replaces the vertex colour, so no colours are needed.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // Reads four floats from x on, so x, y, z and w must be adjacent in Fill_Vertex.
    glVertexPointer(4, GL_FLOAT, sizeof(Fill_Vertex), &vertices[0].x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Fill_Vertex), &vertices[0].u);
    return screen.measure([&] { glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size())); });
}

// The colours go in a vertex array, which is quicker here than a change of colour before each call.
Measurement draw_batch(Screen const& screen, GLenum mode, Batch const& batch)
{
    // Repeats each colour for every vertex of its strip: two strips of 3 vertices give A A A B B
    // B. Colours and points then share their indices, and the number of colours also ends the
    // drawing loop.
    std::vector<Color> colors;
    for (Color const& color : batch.colors)
        colors.insert(colors.end(), batch.length, color);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, batch.points.data());
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, colors.data());
    return screen.measure([&] {
        for (int first = 0; first < int(colors.size()); first += batch.length)
            glDrawArrays(mode, first, batch.length);
    });
}

Measurement draw_wire()
{
    Screen const screen;
    look_through(wire_camera);
    return draw_batch(screen, GL_LINE_STRIP, wire());
}

} // namespace

int main(int argc, char** argv)
{
    // Set before any context exists, because Mesa reads these variables while it sets up the
    // driver. The 1 replaces values that are already in the environment.
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    setenv("LP_NUM_THREADS", "0", 1);
    // The temporary Screen of small_calls lives until draw_batch returns, so its context is
    // current throughout the measurement.
    std::vector<Workload> const workloads = {
        {"mesh_lit", [] { return draw_mesh(whole_mesh_camera); }},
        {"mesh_clipped", [] { return draw_mesh(clipping_camera); }},
        {"fill_flat", [] { return fill_colored(GL_FLAT); }},
        {"fill_gouraud", [] { return fill_colored(GL_SMOOTH); }},
        {"fill_textured", fill_textured},
        {"wire", draw_wire},
        {"small_calls", [] { return draw_batch(Screen(), GL_TRIANGLE_STRIP, small_strips()); }},
    };
    return run_workloads("llvmpipe", workloads, argc, argv);
}
