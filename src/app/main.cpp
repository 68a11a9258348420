// Entry point; the game loop is being wired up.
int main() { return 0; }
