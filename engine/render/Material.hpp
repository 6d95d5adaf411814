#pragma once
// How a renderer draws: a shader by name, a main texture and colour properties by name. Renderers
// hold it through std::shared_ptr, and several may share one: changing it (a painter putting its
// working texture in) changes all of them.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Math.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

class Material {
public:
    static constexpr const char* kDefaultShader = "Standard";
    static constexpr const char* kMainColor = "_Color";

    // "_Color" starts white.
    explicit Material(std::string shader = kDefaultShader);

    std::string name;
    std::string shader;
    std::shared_ptr<Texture> mainTexture;

    void setColor(std::string_view property, const Color& c);
    // Transparent black for a property never set.
    Color getColor(std::string_view property) const;
    bool hasColor(std::string_view property) const;
    Color color() const { return getColor(kMainColor); }
    void setColor(const Color& c) { setColor(kMainColor, c); }

private:
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
