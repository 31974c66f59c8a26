#pragma once
// The render module's own: meshes and textures uploaded to the GPU, keyed by their ids and
// freed once the mesh or texture is gone (sweep()).

#include <cstdint>
#include <map>
#include <memory>

#include "engine/render/GLHeaders.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace eng::detail {

class GLCache {
public:
    struct GpuMesh {
        std::weak_ptr<const Mesh> source;
        GLuint vao = 0, vertices = 0, indices = 0;
        GLsizei count = 0;
    };
    struct GpuTexture {
        std::weak_ptr<const Texture> source;
        GLuint id = 0;
    };

    GLCache() = default;
    ~GLCache();
    GLCache(const GLCache&) = delete;
    GLCache& operator=(const GLCache&) = delete;

    const GpuMesh& mesh(const std::shared_ptr<const Mesh>& mesh);
    GLuint texture(const std::shared_ptr<const Texture>& texture);
    // Frees what belongs to meshes and textures nobody holds any more.
    void sweep();

    std::size_t meshCount() const { return meshes_.size(); }
    std::size_t textureCount() const { return textures_.size(); }

private:
    static void release(GpuMesh& m);

    std::map<std::uint64_t, GpuMesh> meshes_;
    std::map<std::uint64_t, GpuTexture> textures_;
};

}  // namespace eng::detail
