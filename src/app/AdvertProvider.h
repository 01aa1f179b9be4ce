#pragma once

#include <optional>
#include <string_view>

namespace lantaro {

class TestAdverts;
class World;

// The advert providers `lantaro play --ads` picks from.
enum class AdvertProvider { None, Test };

std::optional<AdvertProvider> AdvertProviderNamed(std::string_view name);
// Installs the provider as both advertising services of the world, and reports the adverts in
// the state report.
void InstallAdverts(World& world, AdvertProvider provider);
// The world's test provider, when it has one.
TestAdverts* TestAdvertsOf(World& world);

}  // namespace lantaro
