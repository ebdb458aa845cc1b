#pragma once
// Test classes of one area register themselves so that one executable runs them all.
#include <QObject>
#include <functional>
#include <vector>

namespace forgetest {

struct Entry {
    const char *name;
    std::function<QObject *()> make;
};

std::vector<Entry> &registry();

template <typename T>
struct Registrar {
    explicit Registrar(const char *name) { registry().push_back({name, [] { return new T; }}); }
};

} // namespace forgetest

#define FORGE_TEST_CLASS(Class) static forgetest::Registrar<Class> forgeRegistrar_##Class(#Class);
