// A graphics driver keeps a little memory in its globals and is unloaded with the window, so LeakSanitizer finds that
// memory lost by a module it no longer knows. These two hooks are read only in builds with sanitizers.

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier)
