#pragma once

#include <QString>

// A shared library opened by its file name when something first needs it rather than linked:
// the Excel pin list and firmware packs bring libraries (a compression and a crypto library
// among them) whose loading and relocation most runs would pay for nothing; the start-up opens
// fontconfig this way to load it ahead on a helper thread. The library stays open for the rest
// of the run.
class OnDemandLibrary
{
public:
    // Opens `soname` now; ok() says whether it and every symbol asked for since were found.
    explicit OnDemandLibrary(const char *soname);
    OnDemandLibrary(const OnDemandLibrary &) = delete;
    OnDemandLibrary &operator=(const OnDemandLibrary &) = delete;

    bool ok() const { return m_error.isEmpty(); }
    // Why the library or one of its functions could not be had.
    const QString &error() const { return m_error; }
    void *handle() const { return m_handle; }

    // Sets `function` to the library's `name`; a missing one makes the library fail as a whole.
    template <class Function>
    void Resolve(Function *&function, const char *name)
    {
        function = reinterpret_cast<Function *>(Symbol(name));
    }

private:
    void *Symbol(const char *name);

    void *m_handle = nullptr;
    QString m_error;
};

// A table of one library's functions, opened and filled once for the whole run (safe from any
// thread). `Functions` names its library in `Soname` and lists its functions with
// FORGE_ON_DEMAND_FUNCTIONS; nullptr, with the reason in *error, when the library or a function
// is missing.
template <class Functions>
const Functions *OnDemandFunctions(QString *error = nullptr)
{
    static const struct Loaded
    {
        OnDemandLibrary library{Functions::Soname};
        Functions functions;
        Loaded() { functions.ResolveFrom(library); }
    } loaded;
    if (loaded.library.ok())
        return &loaded.functions;
    if (error)
        *error = loaded.library.error();
    return nullptr;
}

// In a functions table: a pointer member named after each function LIST gives (a macro taking
// a macro, as in LIST(X) = X(first) X(second)), typed from the library's own declaration.
#define FORGE_ON_DEMAND_MEMBER(name) decltype(&::name) name = nullptr;
#define FORGE_ON_DEMAND_RESOLVE(name) library.Resolve(name, #name);
#define FORGE_ON_DEMAND_FUNCTIONS(LIST)                                                                  \
    LIST(FORGE_ON_DEMAND_MEMBER)                                                                          \
    void ResolveFrom(OnDemandLibrary &library) { LIST(FORGE_ON_DEMAND_RESOLVE) }
