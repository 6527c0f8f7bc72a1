// Placeholder: the JSON dump comes with its own change.
int main() { return 0; }
