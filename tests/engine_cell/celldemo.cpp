// Does nothing; the program ends at once with exit code 0.
int main() {
}
