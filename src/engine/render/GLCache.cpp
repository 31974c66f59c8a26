/*
 * Uploads meshes and textures to GL on first use and hands back the same GL objects for as long as
 * their sources live. Each entry holds only a weak pointer to its source, so the cache never keeps
 * a mesh or texture alive; sweep() deletes the entries whose source has expired. All of it, the
 * destructor included, needs the GL context current.
 */
#include "engine/render/GLCache.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace eng::detail {

namespace {
// GL takes offsets into a bound buffer through a pointer parameter, hence the cast.
const void* byteOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset));
}
}  // namespace

GLCache::~GLCache() {
    for (auto& [id, m] : meshes_)
        release(m);
    for (auto& [id, t] : textures_)
        glDeleteTextures(1, &t.id);
}

void GLCache::release(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertices);
    glDeleteBuffers(1, &m.indices);
}

// A hit returns the first upload without looking at the mesh's data again. The reference stays
// valid while other meshes are added, as map entries do not move, but not past the sweep that
// erases it.
const GLCache::GpuMesh& GLCache::mesh(const std::shared_ptr<const Mesh>& mesh) {
    if (auto hit = meshes_.find(mesh->id()); hit != meshes_.end()) return hit->second;
    GpuMesh m;
    m.source = mesh;
    m.count = static_cast<GLsizei>(mesh->indices().size());
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertices);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices().size() * sizeof(Vertex)),
                 mesh->vertices().data(), GL_STATIC_DRAW);
    glGenBuffers(1, &m.indices);
    // The vertex array records this binding, so it must be bound first; drawing later needs only
    // the vao.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh->indices().size() * sizeof(std::uint32_t)),
                 mesh->indices().data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, byteOffset(offsetof(Vertex, color)));
    // Unbound so that a later element buffer binding cannot alter this mesh's vertex array.
    glBindVertexArray(0);
    return meshes_.emplace(mesh->id(), m).first->second;
}

// Callers must bind the returned id themselves: a hit binds nothing, while a miss leaves the new
// texture bound on the active unit.
GLuint GLCache::texture(const std::shared_ptr<const Texture>& texture) {
    if (auto hit = textures_.find(texture->id()); hit != textures_.end()) return hit->second.id;
    GpuTexture t;
    t.source = texture;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    // Texture coordinates start at the bottom of the image, GL's rows at the first uploaded.
    Image rows = texture->image();
    rows.flipVertically();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rows.width(), rows.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rows.pixels().data());
    // The minifying filter below samples between mipmap levels; without them the texture would be
    // incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    const GLint wrap = texture->wrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // No anisotropic filtering: software GL spends about ten times the whole frame on it.
    return textures_.emplace(texture->id(), t).first->second.id;
}

void GLCache::sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        release(it->second);
        // erase() returns the next entry, so the loop advances here only when nothing was erased.
        it = meshes_.erase(it);
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        glDeleteTextures(1, &it->second.id);
        it = textures_.erase(it);
    }
}

}  // namespace eng::detail
