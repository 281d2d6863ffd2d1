// Loaded ahead of the game, this stands for a machine on which not even the silent sound device opens.

extern "C" {

int SDL_SetError(const char* format, ...); // the game's own SDL

int Mix_OpenAudioDevice(int /*frequency*/, unsigned short /*format*/, int /*channels*/, int /*chunkSize*/,
                        const char* /*device*/, int /*allowedChanges*/) {
    return SDL_SetError("there is no sound device here");
}
}
