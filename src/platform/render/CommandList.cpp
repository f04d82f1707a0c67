/*
 * Each method turns its arguments into one Command and appends it, so call order is run order.
 * Fields a kind does not use keep their defaults, and names are recorded without checking that
 * such a target exists.
 */
#include "platform/render/CommandList.h"

namespace cs {

void CommandList::GetTemporaryRT(const std::string& name, int width, int height, bool bilinear) {
    Command c;
    c.kind = Command::GetTemporary;
    c.target = name;
    c.width = width;
    c.height = height;
    c.bilinear = bilinear;
    commands_.push_back(std::move(c));
}

void CommandList::Blit(const std::string& source, const std::string& dest, MaterialPtr material) {
    Command c;
    c.kind = Command::Blit;
    c.source = source;
    c.dest = dest;
    c.material = std::move(material);
    commands_.push_back(std::move(c));
}

void CommandList::ReleaseTemporaryRT(const std::string& name) {
    Command c;
    c.kind = Command::ReleaseTemporary;
    c.target = name;
    commands_.push_back(std::move(c));
}

}  // namespace cs
